; child kept on its parent: ends when the parent shows bit 2 of byte +226 or
; reaction bit 7; else placed on the parent, then the frame tail at $02DA0C
        org     $02DBEC
        move.b  #3, 245(a4)             ; 02DBEC
        move.w  #$FFFF, 120(a4)         ; 02DBF2
        jsr     $00004D50.l             ; 02DBF8
        move.l  #$0002DC04, (a4)        ; 02DBFE
        movea.l 132(a4), a0             ; 02DC04
        btst    #2, 226(a0)             ; 02DC08
        bne.w   $02DC24                 ; 02DC0E
        tst.b   209(a0)                 ; 02DC12
        bmi.w   $02DC24                 ; 02DC16
        jsr     $0001A864.l             ; 02DC1A
        bra.w   $02DA0C                 ; 02DC20
        jmp     $2C2C.w                 ; 02DC24
