# Lists the example games in FOLDER as index.json, which the page reads.
file(GLOB games RELATIVE ${FOLDER} ${FOLDER}/*.gam)
list(SORT games)
list(TRANSFORM games PREPEND "\"")
list(TRANSFORM games APPEND "\"")
list(JOIN games ", " names)
file(WRITE ${FOLDER}/index.json "[${names}]\n")
