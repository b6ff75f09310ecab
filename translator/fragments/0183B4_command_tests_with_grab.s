; command tests with a grab case: each command bit of the side input
; gets its partner bit set before the test; a set command bit with
; matching buttons stores the move and ends in the true exit
        org     $0183B4
        btst    #6, 6(a6)               ; 0183B4
        beq.w   $0183D6                 ; 0183BA
        move.b  133(a3), d0             ; 0183BE
        andi.b  #$50, d0                ; 0183C2
        beq.w   $0183D6                 ; 0183C6
        move.l  #$00031B72, 408(a4)     ; 0183CA
        bra.w   $017AA0                 ; 0183D2
        ori.b   #$02, 7(a6)             ; 0183D6
        btst    #0, 7(a6)               ; 0183DC
        beq.w   $0183FE                 ; 0183E2
        move.b  135(a3), d0             ; 0183E6
        andi.b  #$50, d0                ; 0183EA
        beq.w   $0183FE                 ; 0183EE
        move.l  #$00031F02, 408(a4)     ; 0183F2
        bra.w   $017AA0                 ; 0183FA
        ori.b   #$02, 6(a6)             ; 0183FE grab command
        btst    #0, 6(a6)               ; 018404
        beq.w   $01844A                 ; 01840A
        move.b  127(a3), d0             ; 01840E
        andi.b  #$40, d0                ; 018412
        beq.w   $01844A                 ; 018416
        movea.l 182(a4), a0             ; 01841A the other record
        btst    #1, 224(a0)             ; 01841E
        bne.w   $01844A                 ; 018424
        move.l  #$0001742A, 408(a4)     ; 018428 grab
        lea     $01A52A.l, a0           ; 018430 grab parameters
        bsr.w   $017796                 ; 018436
        move.b  #2, $670D(a5)           ; 01843A hit test level
        jsr     $3676.l                 ; 018440 hit eligibility
        bne.w   $017AA0                 ; 018446
        ori.b   #$20, 6(a6)             ; 01844A
        btst    #4, 6(a6)               ; 018450
        beq.w   $018472                 ; 018456
        move.b  131(a3), d0             ; 01845A
        andi.b  #$A0, d0                ; 01845E
        beq.w   $018472                 ; 018462
        move.l  #$000314A8, 408(a4)     ; 018466
        bra.w   $017AA0                 ; 01846E
        ori.b   #$20, 5(a6)             ; 018472
        btst    #4, 5(a6)               ; 018478
        beq.w   $01849A                 ; 01847E
        move.b  123(a3), d0             ; 018482
        andi.b  #$50, d0                ; 018486
        beq.w   $01849A                 ; 01848A
        move.l  #$0003131C, 408(a4)     ; 01848E
        bra.w   $017AA0                 ; 018496
        ori.b   #$08, 6(a6)             ; 01849A
        btst    #2, 6(a6)               ; 0184A0
        beq.w   $0184BE                 ; 0184A6
        move.l  #$00031A04, 408(a4)     ; 0184AA stored before the button test
        move.b  129(a3), d0             ; 0184B2
        andi.b  #$50, d0                ; 0184B6
        bne.w   $017AA0                 ; 0184BA
        ori.b   #$08, 5(a6)             ; 0184BE
        btst    #2, 5(a6)               ; 0184C4
        beq.w   $0184E6                 ; 0184CA
        move.b  121(a3), d0             ; 0184CE
        andi.b  #$50, d0                ; 0184D2
        beq.w   $0184E6                 ; 0184D6
        move.l  #$000311BC, 408(a4)     ; 0184DA
        bra.w   $017AA0                 ; 0184E2
        bra.w   $017A9C                 ; 0184E6 none
