; speed scale $F000; without button bit 5 attribute index $21 and word +202 := $18; the attribute lookup
        org     $028A5E
        move.w  #$F000, 84(a4)          ; 028A5E
        btst    #5, 420(a4)             ; 028A64
        bne.w   $028A7A                 ; 028A6A
        move.b  #$21, 239(a4)           ; 028A6E
        move.w  #$18, 202(a4)           ; 028A74
        jsr     $00012CB0.l             ; 028A7A
