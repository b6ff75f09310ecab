; record table words read as code: three word subtracts of 2 through (A6)+, D4.w stepped down
; twice by 4 and up by 8, 8 added to the word at (A5), then a short call
        org     $2328D6
        subq.w  #2, (a6)+              ; 2328D6
        subq.w  #4, d4                 ; 2328D8
        subq.w  #2, (a6)+              ; 2328DA
        subq.w  #4, d4                 ; 2328DC
        subq.w  #2, (a6)+              ; 2328DE
        addq.w  #8, d4                 ; 2328E0
        addq.w  #8, (a5)               ; 2328E2
        bsr.s   $232930                ; 2328E4
