; Screen object C's last wait: 8 frames (6 with the quick flag), then the
; scene signal A5+$5D2 and the record stopped.
        org     $00D72A
        move.l  #$0000D742, (a4)        ; 00D72A
        move.w  #8, 210(a4)             ; 00D730
        tst.b   $621B(a5)               ; 00D736
        beq.s   $00D742                 ; 00D73A
        move.w  #6, 210(a4)             ; 00D73C
        subq.w  #1, 210(a4)             ; 00D742
        bpl.s   $00D752                 ; 00D746
        st      $5D2(a5)                ; 00D748
        move.b  #1, 144(a4)             ; 00D74C
        jmp     $6E4C.w                 ; 00D752
