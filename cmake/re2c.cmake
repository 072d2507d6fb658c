# Runs re2c on INPUT, writing OUTPUT (both relative to the working directory,
# as the #line directives name them), then writes OUTPUT again as a new file:
# re2c creates it from a temporary file of mode 0600, and the generated
# sources all have the mode that the umask gives a new file.
execute_process(
  COMMAND ${RE2C} -W -b --no-generation-date -I ${RE2C_STDLIB_DIR} -o ${OUTPUT} ${INPUT}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "re2c failed on ${INPUT}: ${status}")
endif()
file(READ ${OUTPUT} scanner)
file(REMOVE ${OUTPUT})
file(WRITE ${OUTPUT} "${scanner}")
