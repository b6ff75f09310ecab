; effect, action 4 with the variant word +194 plus 59: placed on the parent,
; then the standard effect handler
        org     $025C58
        move.w  194(a4), d0             ; 025C58
        addi.w  #59, d0                 ; 025C5C
        move.w  d0, 114(a4)             ; 025C60
        move.w  #4, 112(a4)             ; 025C64
        move.w  #16, 44(a4)             ; 025C6A
        bsr.w   $024C36                 ; 025C70
        bra.w   $024D34                 ; 025C74
