; time display: hundredths of a second in D6 counted into BCD minutes and
; seconds in D7, each printed by the digit printer
        org     $01FF92
        subi.l  #6000, d6               ; 01FF92 a minute
        bmi.s   $01FFA4                 ; 01FF98
        moveq   #1, d0                  ; 01FF9A
        andi.b  #$EF, ccr               ; 01FF9C
        abcd    d0, d7                  ; 01FFA0
        bra.s   $01FF92                 ; 01FFA2
        addi.l  #6000, d6               ; 01FFA4
        move.w  #$721D, d2              ; 01FFAA
        move.b  #12, $6054(a5)          ; 01FFAE
        bsr.w   $02000A                 ; 01FFB4 digit printer
        filler  2                       ; 01FFB8
        subi.l  #100, d6                ; 01FFBA a second
        bmi.s   $01FFCC                 ; 01FFC0
        moveq   #1, d0                  ; 01FFC2
        andi.b  #$EF, ccr               ; 01FFC4
        abcd    d0, d7                  ; 01FFC8
        bra.s   $01FFBA                 ; 01FFCA
        addi.l  #100, d6                ; 01FFCC
        move.w  #$727D, d2              ; 01FFD2
        move.b  #12, $6054(a5)          ; 01FFD6
        bsr.w   $02000A                 ; 01FFDC digit printer
