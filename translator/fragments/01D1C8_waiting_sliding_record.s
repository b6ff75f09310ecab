; task handler of a record that waits, slides to its limit and then takes its
; action from its parameter record (or turns back and waits again)
        org     $01D1C8
        subq.w  #1, 210(a4)             ; 01D1C8
        bpl.w   $01D46A                 ; 01D1CC still waiting
        move.l  #$0001D1D6, (a4)        ; 01D1D0
        bsr.w   $01D516                 ; 01D1D6 horizontal step
        tst.b   d1                      ; 01D1DA
        bne.w   $01D46A                 ; 01D1DC short of the limit
        movea.l 132(a4), a0             ; 01D1E0
        addq.b  #1, 207(a0)             ; 01D1E4 arrival counted in the parent
        move.l  #$0001D1EE, (a4)        ; 01D1E8
        tst.b   $317F(a5)               ; 01D1EE
        bne.w   $01D2BA                 ; 01D1F2 turn back
        movea.l 194(a4), a3             ; 01D1F6 parameter record
        tst.b   2(a3)                   ; 01D1FA
        beq.w   $01D254                 ; 01D1FE
