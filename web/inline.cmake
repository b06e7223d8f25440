# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# Puts the compiled logic (MODULE) and the page's script (PAGE) into the page
# (TEMPLATE), giving one self-contained OUTPUT.
file(READ ${TEMPLATE} page)
file(READ ${MODULE} module)
file(READ ${PAGE} script)
string(REPLACE "@MODULE@" "${module}" page "${page}")
string(REPLACE "@PAGE@" "${script}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
