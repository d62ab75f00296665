# Writes a text as Windows' Notepad reads it best, UTF-8 with a byte order mark and lines ending
# in CR LF; @PRODUCT_NAME@, @VERSION@, @FOLDER@ (the program's folder), @QT_SOURCE_VERSION@ and
# @LIBXML2_SOURCE_VERSION@ in it take the values given:
#     cmake -DINPUT=<text> -DOUTPUT=<file> [-DPRODUCT_NAME=...] [-DVERSION=...] [-DFOLDER=...]
#           [-DQT_SOURCE_VERSION=...] [-DLIBXML2_SOURCE_VERSION=...]
#           -P text.cmake
file(READ "${INPUT}" text)
string(CONFIGURE "${text}" text @ONLY)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
string(ASCII 239 187 191 bom)
file(WRITE "${OUTPUT}" "${bom}${text}")
