LAYOUT $0801: chars ENDL
DATA chars
  [ ********
    *******  ]
ENDD
