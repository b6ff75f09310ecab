; the palette fade step entered on the target word of the first component's
; compare: a short branch into the third component's step (D3 moved by the
; step word toward its target, clamped there when it passes it, the moved
; flag set otherwise), the fourth component's step (D4) likewise, each way
; with its own clamp, then the colour packer
        org     $004828
        bra.s   $00483E                 ; 004828
        filler  20                      ; 00482A
        bhi.s   $004850                 ; 00483E
        add.w   $592C(a5), d3           ; 004840
        cmp.w   $6012(a5), d3           ; 004844
        ble.w   $004860                 ; 004848
        bra.w   $00485A                 ; 00484C
        sub.w   $592C(a5), d3           ; 004850
        cmp.w   $6012(a5), d3           ; 004854
        bge.s   $004860                 ; 004858
        move.w  $6012(a5), d3           ; 00485A
        bra.s   $004866                 ; 00485E
        move.w  #1, $5926(a5)           ; 004860
        cmp.w   $6010(a5), d4           ; 004866
        beq.s   $004894                 ; 00486A
        bhi.s   $00487E                 ; 00486C
        add.w   $592A(a5), d4           ; 00486E
        cmp.w   $6010(a5), d4           ; 004872
        ble.s   $00488E                 ; 004876
        move.w  $6010(a5), d4           ; 004878 its displacement word reads as BRA.S $00488C
        bra.s   $004894                 ; 00487C
        sub.w   $592A(a5), d4           ; 00487E
        cmp.w   $6010(a5), d4           ; 004882 its displacement word reads as BRA.S $004896
        bge.s   $00488E                 ; 004886
        move.w  $6010(a5), d4           ; 004888
        bra.s   $004894                 ; 00488C
        move.w  #1, $5926(a5)           ; 00488E
        bsr.w   $00457A                 ; 004894 its displacement word is a line-F word
