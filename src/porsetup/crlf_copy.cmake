# Copies a text file for the shell's file viewer: lines ended by CR LF, and
# the typographic dashes, quotes and ellipsis, which code page 437 lacks, in
# ASCII. cmake -DIN=<file> -DOUT=<file> -P crlf_copy.cmake
file(READ ${IN} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
foreach(pair "–|-" "—|--" "‘|'" "’|'" "“|\"" "”|\"" "…|...")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  string(REPLACE "${from}" "${to}" text "${text}")
endforeach()
file(WRITE ${OUT} "${text}")
