# Writes the module-definition file of a Windows import library: every function it imports, for
# dlltool to make a delay-load import library of.
# Usage: cmake -DNM=... -DIMPORT_LIBRARY=... -DDLL=name.dll -DOUTPUT=file.def -P delay_load_def.cmake
execute_process(COMMAND ${NM} ${IMPORT_LIBRARY} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]* I __imp_[^\n]*" imports "${symbols}")
set(text "LIBRARY ${DLL}\nEXPORTS\n")
foreach(line IN LISTS imports)
    string(REGEX REPLACE ".* I __imp_" "" name "${line}")
    string(APPEND text "${name}\n")
endforeach()
file(WRITE ${OUTPUT} "${text}")
