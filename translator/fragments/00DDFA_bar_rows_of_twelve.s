; bit 5 of the active flags, word +96 := 12, then the bar rows
        org     $00DDFA
        ori.b   #$20, 144(a4)           ; 00DDFA
        move.w  #$000C, 96(a4)          ; 00DE00
        jsr     $6D82.w                 ; 00DE06 bar rows
