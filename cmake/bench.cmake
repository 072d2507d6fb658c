# Benchmarks: every bench/*_bench.cpp is a Google Benchmark program of its own.
find_package(benchmark REQUIRED)
file(GLOB PHPPARSER_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/*_bench.cpp)
foreach(src IN LISTS PHPPARSER_BENCH_SOURCES)
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE phpparser benchmark::benchmark benchmark::benchmark_main)
endforeach()
