; attack choice, second button order, after the throw: slots 7/6 and 3/2 of byte
; +5, slot 1/0 of byte +7, then slot 5/4 of byte +5 ($0002A26C or $0002A892)
        org     $017D0A
        ori.b   #$80, 5(a6)             ; 017D0A
        btst    #6, 5(a6)               ; 017D10
        beq.w   $017D32                 ; 017D16
        move.b  125(a3), d0             ; 017D1A
        andi.b  #$A0, d0                ; 017D1E
        beq.w   $017D32                 ; 017D22
        move.l  #$0002A624, 408(a4)     ; 017D26
        bra.w   $017AA0                 ; 017D2E
        ori.b   #$08, 5(a6)             ; 017D32
        btst    #2, 5(a6)               ; 017D38
        beq.w   $017D5A                 ; 017D3E
        move.b  121(a3), d0             ; 017D42
        andi.b  #$A0, d0                ; 017D46
        beq.w   $017D5A                 ; 017D4A
        move.l  #$0002A738, 408(a4)     ; 017D4E
        bra.w   $017AA0                 ; 017D56
        ori.b   #$02, 7(a6)             ; 017D5A
        btst    #0, 7(a6)               ; 017D60
        beq.w   $017D82                 ; 017D66
        move.b  135(a3), d0             ; 017D6A
        andi.b  #$A0, d0                ; 017D6E
        beq.w   $017D82                 ; 017D72
        move.l  #$0002ABBA, 408(a4)     ; 017D76
        bra.w   $017AA0                 ; 017D7E
        ori.b   #$20, 5(a6)             ; 017D82
        btst    #4, 5(a6)               ; 017D88
        beq.w   $017DE4                 ; 017D8E
        move.l  #$0002A26C, 408(a4)     ; 017D92
        move.b  123(a3), d0             ; 017D9A
        andi.b  #$50, d0                ; 017D9E
        bne.w   $017AA0                 ; 017DA2
        move.l  #$0002A892, 408(a4)     ; 017DA6
        bra.w   $017AA0                 ; 017DAE
