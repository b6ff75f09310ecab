; two-cursor menu: both players' selection blocks from their saved codes,
; both cursors on row 0 and active, handler $00E892; per frame the first
; cursor's step while it is active
        org     $00E860
        lea     $0006DF38.l, a0         ; 00E860
        move.w  $62AE(a5), d0           ; 00E866
        lsr.w   #2, d0                  ; 00E86A
        move.l  0(a0,d0.w), 194(a4)     ; 00E86C
        move.w  $62B0(a5), d0           ; 00E872
        lsr.w   #2, d0                  ; 00E876
        move.l  0(a0,d0.w), 198(a4)     ; 00E878
        clr.w   210(a4)                 ; 00E87E
        clr.w   212(a4)                 ; 00E882
        move.w  #$0101, $D6(a4)         ; 00E886
        move.l  #$0000E892, (a4)        ; 00E88C
        tst.b   $D6(a4)                 ; 00E892
        beq.s   $00E90E                 ; 00E896
        move.b  $5A41(a5), d0           ; 00E898
        lea     194(a4), a0             ; 00E89C
        lea     210(a4), a1             ; 00E8A0
        bsr.w   $00E9CA                 ; 00E8A4
