; The call shared by the picture strip set-ups at $0622A4 + 18 x n: 19
; sprites from the block $297090.
        org     $0622FC
        moveq   #19, d1                 ; 0622FC
        lea     $297090.l, a0           ; 0622FE
        jsr     $6BD2.w                 ; 062304 object set-up
