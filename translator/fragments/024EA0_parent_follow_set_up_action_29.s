; set-up: key 16, action 29, variant word +194 + 12; then ($024EB8) the parent follow code
        org     $024EA0
        move.w  #16, 44(a4)             ; 024EA0
        move.w  #29, 112(a4)            ; 024EA6
        move.w  194(a4), d0             ; 024EAC
        addi.w  #12, d0                 ; 024EB0
        move.w  d0, 114(a4)             ; 024EB4
        bra.w   $024CF2                 ; 024EB8
