; Effect object kept on its parent until the parent's flags end it.
        org     $02E73C
        move.b  #3, 245(a4)             ; 02E73C
        andi.b  #$7F, 226(a4)           ; 02E742
        move.w  #$FFFF, 120(a4)         ; 02E748 restart the animation
        jsr     $004D50.l               ; 02E74E
        move.l  #$0002E75A, (a4)        ; 02E754
        movea.l 132(a4), a0             ; 02E75A parent
        btst    #2, 226(a0)             ; 02E75E parent ended?
        bne.w   $02E7A4                 ; 02E764
        jsr     $01A864.l               ; 02E768 placement on the parent
        tst.b   124(a4)                 ; 02E76E animation held?
        bpl.w   $02DA0C                 ; 02E772
        move.w  $D6(a4), 114(a4)        ; 02E776
        jsr     $004D50.l               ; 02E77C
        move.l  #$0002E788, (a4)        ; 02E782
        jsr     $01A864.l               ; 02E788
        movea.l 132(a4), a0             ; 02E78E
        btst    #2, 226(a0)             ; 02E792
        bne.s   $02E7A4                 ; 02E798
        tst.b   209(a0)                 ; 02E79A
        bmi.s   $02E7A4                 ; 02E79E
        bra.w   $02DA0C                 ; 02E7A0
        jmp     $002C2C.l               ; 02E7A4 task free
