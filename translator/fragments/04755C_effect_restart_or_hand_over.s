; effect: restart with variant word +194 and free at the hold, or hand over to the handler in +288
        org     $04755C
        move.w  194(a4), 114(a4)        ; 04755C
        move.w  #$FFFF, 120(a4)         ; 047562
        jsr     $4D50.l                 ; 047568
        move.l  #$00047574, (a4)        ; 04756E
        tst.b   124(a4)                 ; 047574
        bpl.w   $045FCA                 ; 047578
        jmp     $2C2C.w                 ; 04757C
        tst.b   303(a4)                 ; 047580
        beq.w   $04755C                 ; 047584
        bra.w   $045FFA                 ; 047588
