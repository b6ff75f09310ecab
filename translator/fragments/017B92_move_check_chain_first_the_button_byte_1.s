; move check chain: first the button byte +121, then the command bits
        org     $017B90
        filler  2                       ; 017B90
        move.b  121(a3), d0             ; 017B92
        andi.b  #$50, d0                ; 017B96
        beq.w   $017BAA                 ; 017B9A
        move.l  #$00028704, 408(a4)     ; 017B9E
        bra.w   $017AA0                 ; 017BA6
        ori.b   #$02, 6(a6)             ; 017BAA
        btst    #0, 6(a6)               ; 017BB0
        beq.w   $017BEC                 ; 017BB6
        move.l  #$00028DE2, 408(a4)     ; 017BBA
        move.b  127(a3), d1             ; 017BC2
        move.b  d1, d0                  ; 017BC6
        andi.b  #$A0, d0                ; 017BC8
        bne.w   $017AA0                 ; 017BCC
        move.l  #$00028FA4, 408(a4)     ; 017BD0
        btst    #4, d1                  ; 017BD8
        bne.w   $017AA0                 ; 017BDC
        move.l  #$000294AC, 408(a4)     ; 017BE0
        bra.w   $017AA0                 ; 017BE8
        ori.b   #$08, 6(a6)             ; 017BEC
        btst    #2, 6(a6)               ; 017BF2
        beq.w   $017C14                 ; 017BF8
        move.b  129(a3), d0             ; 017BFC
        andi.b  #$50, d0                ; 017C00
        beq.w   $017C14                 ; 017C04
        move.l  #$00029790, 408(a4)     ; 017C08
        bra.w   $017AA0                 ; 017C10
        bra.w   $017A9C                 ; 017C14
