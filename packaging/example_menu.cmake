# cmake -DSTARTER=DIRECTORY -DMENU=DIRECTORY -DSOURCE=FILE -DINSTALLED=DIRECTORY
#       -DCONFFILES=FILE -P example_menu.cmake
# Splits the kiosk starter menu that porsetup --kiosk wrote in STARTER: its
# source becomes the example SOURCE, its data files the menu MENU, and
# dpkg's list of conffiles names each of them as installed in INSTALLED.
# The source stays out of the menu directory, where the users could read it.
file(REMOVE_RECURSE ${MENU})
file(MAKE_DIRECTORY ${MENU})
configure_file(${STARTER}/menu.yaml ${SOURCE} COPYONLY)
file(GLOB files RELATIVE ${STARTER} ${STARTER}/*)
list(REMOVE_ITEM files menu.yaml)
list(SORT files)
set(text "")
foreach(file ${files})
  configure_file(${STARTER}/${file} ${MENU}/${file} COPYONLY)
  string(APPEND text "${INSTALLED}/${file}\n")
endforeach()
file(WRITE ${CONFFILES} "${text}")
