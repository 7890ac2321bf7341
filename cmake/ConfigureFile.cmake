# configure_file at build time, for a file the build writes first:
#   cmake -DINPUT=FILE.in -DOUTPUT=FILE -DNAME=VALUE... -P ConfigureFile.cmake
configure_file(${INPUT} ${OUTPUT} @ONLY)
