; attack choice, second button order: the throw (slot bits 3/2 of byte +6, the
; other fighter on the ground) calls the parameter load and goes on at $017CFA;
; the other steps mark a button pair, test its completed bit and the permission
; byte and store the attack routine; a choice leaves through $017AA0 (D0 = 1)
        org     $017CBE
        ori.b   #$08, 6(a6)             ; 017CBE
        btst    #2, 6(a6)               ; 017CC4
        beq.w   $017D0A                 ; 017CCA
        move.b  129(a3), d0             ; 017CCE
        andi.b  #$40, d0                ; 017CD2
        beq.w   $017D0A                 ; 017CD6
        movea.l 182(a4), a0             ; 017CDA
        btst    #1, 224(a0)             ; 017CDE
        bne.w   $017D0A                 ; 017CE4
        move.l  #$0001742A, 408(a4)     ; 017CE8
        lea     $01A584(pc), a0         ; 017CF0
        nop                             ; 017CF4
        bsr.w   $017796                 ; 017CF6
