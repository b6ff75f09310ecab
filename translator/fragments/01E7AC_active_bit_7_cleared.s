; active bit 7 cleared
        org     $01E7AC
        andi.b  #$7F, 144(a4)           ; 01E7AC
        rts                             ; 01E7B2
