; crossing figure (re)launch: full size, action 30 variant 159, key $0400,
; then a random byte
        org     $05399A
        move.w  #$FFFF, 46(a4)          ; 05399A
        move.w  #30, 112(a4)            ; 0539A0
        move.w  #159, 114(a4)           ; 0539A6
        move.w  #$0400, 44(a4)          ; 0539AC
        jsr     $2B2C.w                 ; 0539B2 random byte
