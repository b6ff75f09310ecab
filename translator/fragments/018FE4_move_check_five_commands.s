; move check of five commands, in order; the first completed one with its buttons chooses the move
        org     $018FE4
        ori.b   #$08, 6(a6)             ; 018FE4
        btst    #2, 6(a6)               ; 018FEA
        beq.w   $01900C                 ; 018FF0
        move.b  129(a3), d0             ; 018FF4
        andi.b  #$50, d0                ; 018FF8
        beq.w   $01900C                 ; 018FFC
        move.l  #$0003E6FA, 408(a4)     ; 019000
        bra.w   $017AA0                 ; 019008
        ori.b   #$80, 5(a6)             ; 01900C
        btst    #6, 5(a6)               ; 019012
        beq.w   $019034                 ; 019018
        move.b  125(a3), d0             ; 01901C
        andi.b  #$A0, d0                ; 019020
        beq.w   $019034                 ; 019024
        move.l  #$0003E0E4, 408(a4)     ; 019028
        bra.w   $017AA0                 ; 019030
        ori.b   #$20, 5(a6)             ; 019034
        btst    #4, 5(a6)               ; 01903A
        beq.w   $01905C                 ; 019040
        move.b  123(a3), d0             ; 019044
        andi.b  #$50, d0                ; 019048
        beq.w   $01905C                 ; 01904C
        move.l  #$0003DFBC, 408(a4)     ; 019050
        bra.w   $017AA0                 ; 019058
        ori.b   #$08, 5(a6)             ; 01905C
        btst    #2, 5(a6)               ; 019062
        beq.w   $01908C                 ; 019068
        move.l  #$0003DE80, 408(a4)     ; 01906C
        move.b  121(a3), d0             ; 019074
        andi.b  #$50, d0                ; 019078
        bne.w   $017AA0                 ; 01907C
        move.l  #$0003E3EE, 408(a4)     ; 019080
        bra.w   $017AA0                 ; 019088
        ori.b   #$02, 6(a6)             ; 01908C
        btst    #0, 6(a6)               ; 019092
        beq.w   $0190B4                 ; 019098
        move.b  127(a3), d0             ; 01909C
        andi.b  #$50, d0                ; 0190A0
        beq.w   $0190B4                 ; 0190A4
        move.l  #$0003E208, 408(a4)     ; 0190A8
        bra.w   $017AA0                 ; 0190B0
        bra.w   $017A9C                 ; 0190B4
