; The high word of D0 plus 9 as the action variant of the record at A1,
; then a random byte.
        org     $00E0E8
        swap    d0                      ; 00E0E8
        addi.w  #9, d0                  ; 00E0EA
        move.w  d0, $72(a1)             ; 00E0EE
        jsr     $2B2C.w                 ; 00E0F2 random byte
