; BCD subtraction of D0.w + 1 bytes: the number ending at A1 minus the one
; ending at A0, Z kept only while every result byte is 0
        org     $00306E
        move.w  #$04, ccr             ; 00306E Z set, X clear
        sbcd    -(a0), -(a1)            ; 003072
        dbra    d0, $003072             ; 003074
        rts                             ; 003078
