; fly-in object from the right, 16 or 19.2 pixels per frame
        org     $00CF18
        filler  2                      ; 00CF18 the code starts at 00CF1A
        move.w  #$FFF0, 28(a4)         ; 00CF1A
        bsr.w   $00732C                ; 00CF20
        move.l  #$0000CF40, (a4)       ; 00CF24
        move.l  #$FFF00000, 80(a4)     ; 00CF2A
        tst.b   $621B(a5)              ; 00CF32
        beq.s   $00CF40                ; 00CF36
        move.l  #$FFECCCCD, 80(a4)     ; 00CF38
        move.w  #20, 210(a4)           ; 00CF40
        clr.w   212(a4)                ; 00CF46
        move.l  #$0000CF5C, (a4)       ; 00CF4A
        tst.b   $621B(a5)              ; 00CF50
        beq.s   $00CF5C                ; 00CF54
        move.w  #16, 210(a4)           ; 00CF56
        subq.w  #1, 210(a4)            ; 00CF5C
        bpl.s   $00CFA4                ; 00CF60
        move.l  #$0000CF7A, (a4)       ; 00CF62
        move.w  #32, 210(a4)           ; 00CF68
        tst.b   $621B(a5)              ; 00CF6E
        beq.s   $00CF7A                ; 00CF72
        move.w  #26, 210(a4)           ; 00CF74
        move.l  80(a4), d0             ; 00CF7A
        add.l   d0, 24(a4)             ; 00CF7E
        subq.w  #1, 210(a4)            ; 00CF82
        bpl.s   $00CFA4                ; 00CF86
        bset    #0, 144(a4)            ; 00CF88
        move.l  #$0000CF96, (a4)       ; 00CF8E
        bra.s   $00CFA4                ; 00CF94 the state's jump to the drawing
