# cmake -DMENU=DIRECTORY -DINSTALLED=DIRECTORY -DOUT=FILE -P conffiles.cmake
# dpkg's list of conffiles: each file of the built menu DIRECTORY, by the
# name it is installed under.
file(GLOB files RELATIVE ${MENU} ${MENU}/*)
list(SORT files)
set(text "")
foreach(file ${files})
  string(APPEND text "${INSTALLED}/${file}\n")
endforeach()
file(WRITE ${OUT} "${text}")
