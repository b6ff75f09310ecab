; Child kept at its parent's position until the parent's flag or its own
; animation ends it.
        org     $02E258
        move.b  #3, 245(a4)             ; 02E258
        move.w  #$FFFF, 120(a4)         ; 02E25E
        jsr     $004D50.l               ; 02E264
        move.l  #$0002E270, (a4)        ; 02E26A
        movea.l 132(a4), a0             ; 02E270 parent
        btst    #2, 226(a0)             ; 02E274
        bne.w   free                    ; 02E27A
        jsr     $01A864.l               ; 02E27E placement on the parent
        tst.b   124(a4)                 ; 02E284
        bpl.w   $02DA0C                 ; 02E288
        move.w  $D6(a4), 114(a4)        ; 02E28C
        move.w  #$FFFF, 120(a4)         ; 02E292
        jsr     $004D50.l               ; 02E298
        move.l  #$0002E2A4, (a4)        ; 02E29E
        tst.b   124(a4)                 ; 02E2A4
        bpl.w   $02DA0C                 ; 02E2A8
free:
        jmp     $002C2C.l               ; 02E2AC task free
