# Parsing and drawing formulas of LaTeX messages, as a ratio to drawing their source texts with
# QPainter::drawText.
quelda_executable(formulas_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/FormulasBench.cpp
  DEPS views_formulas Qt6::Gui benchmark::benchmark)
