; move checks: the ground list (four commands) and the air list (two commands), then the failure end
        org     $019588
        ori.b   #$02, 6(a6)             ; 019588
        btst    #0, 6(a6)               ; 01958E
        beq.w   $0195B0                 ; 019594
        move.b  127(a3), d0             ; 019598
        andi.b  #$A0, d0                ; 01959C
        beq.w   $0195B0                 ; 0195A0
        move.l  #$000426A4, 408(a4)     ; 0195A4
        bra.w   $017AA0                 ; 0195AC
        ori.b   #$08, 5(a6)             ; 0195B0
        btst    #2, 5(a6)               ; 0195B6
        beq.w   $0195E0                 ; 0195BC
        move.l  #$00042866, 408(a4)     ; 0195C0
        move.b  121(a3), d0             ; 0195C8
        andi.b  #$50, d0                ; 0195CC
        bne.w   $017AA0                 ; 0195D0
        move.l  #$000422EA, 408(a4)     ; 0195D4
        bra.w   $017AA0                 ; 0195DC
        ori.b   #$20, 6(a6)             ; 0195E0
        btst    #4, 6(a6)               ; 0195E6
        beq.w   $019608                 ; 0195EC
        move.b  131(a3), d0             ; 0195F0
        andi.b  #$A0, d0                ; 0195F4
        beq.w   $019608                 ; 0195F8
        move.l  #$000429D4, 408(a4)     ; 0195FC
        bra.w   $017AA0                 ; 019604
        ori.b   #$20, 5(a6)             ; 019608
        btst    #4, 5(a6)               ; 01960E
        beq.w   $019630                 ; 019614
        move.b  123(a3), d0             ; 019618
        andi.b  #$A0, d0                ; 01961C
        beq.w   $019630                 ; 019620
        move.l  #$0004243C, 408(a4)     ; 019624
        bra.w   $017AA0                 ; 01962C
        bra.w   $019684                 ; 019630 past the air list to the failure end
        ori.b   #$20, 6(a6)             ; 019634
        btst    #4, 6(a6)               ; 01963A
        beq.w   $01965C                 ; 019640
        move.b  131(a3), d0             ; 019644
        andi.b  #$A0, d0                ; 019648
        beq.w   $01965C                 ; 01964C
        move.l  #$00042D70, 408(a4)     ; 019650
        bra.w   $017AA0                 ; 019658
        ori.b   #$80, 5(a6)             ; 01965C
        btst    #6, 5(a6)               ; 019662
        beq.w   $019684                 ; 019668
        move.b  125(a3), d0             ; 01966C
        andi.b  #$A0, d0                ; 019670
        beq.w   $019684                 ; 019674
        move.l  #$0004255C, 408(a4)     ; 019678
        bra.w   $017AA0                 ; 019680
        bra.w   $017A9C                 ; 019684
