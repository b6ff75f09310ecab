; attack choice, first button order: each step marks a button pair as watched and
; tests its completed bit against the character's permission byte; a choice stores
; the attack routine and leaves through $017AA0 (D0 = 1)
        org     $017B38
        beq.w   $017B5A                 ; 017B38
        move.b  125(a3), d0             ; 017B3C
        andi.b  #$E0, d0                ; 017B40
        beq.w   $017B5A                 ; 017B44
        move.b  d0, d1                  ; 017B48
        move.l  #$000289E8, 408(a4)     ; 017B4A
        andi.b  #$A0, d0                ; 017B52
        bne.w   $017AA0                 ; 017B56
        ori.b   #$20, 5(a6)             ; 017B5A
        btst    #4, 5(a6)               ; 017B60
        beq.w   $017B82                 ; 017B66
        move.b  123(a3), d0             ; 017B6A
        andi.b  #$A0, d0                ; 017B6E
        beq.w   $017B82                 ; 017B72
        move.l  #$000288C0, 408(a4)     ; 017B76
        bra.w   $017AA0                 ; 017B7E
        ori.b   #$08, 5(a6)             ; 017B82
        btst    #2, 5(a6)               ; 017B88
        beq.w   $017BAA                 ; 017B8E
