; object set-up: action $0040, value 20, parameter block $21E6A2 in the
; banked window
        org     $00CE56
        move.w  #$0040, d0              ; 00CE56
        moveq   #20, d1                 ; 00CE5A
        lea     $21E6A2.l, a0           ; 00CE5C its address word $E6A2 reads from $00CE60 as ASR.L D3,D2
        bsr.w   $006BD2                 ; 00CE62 object set-up
