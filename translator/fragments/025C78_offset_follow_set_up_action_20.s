; set-up: variant word +194 + 62, action 20, key offset 16; then the offset follow code
        org     $025C78
        move.w  194(a4), d0             ; 025C78
        addi.w  #62, d0                 ; 025C7C
        move.w  d0, 114(a4)             ; 025C80
        move.w  #20, 112(a4)            ; 025C84
        move.w  #16, 198(a4)            ; 025C8A
        bra.w   $0251F0                 ; 025C90
