; Game entry from the system ROM: A5 set, the selected players' bits kept in
; A5+$6216, then the player flag step for player 1.
        org     $008908
        movea.l #$00108000, a5          ; 008908
        moveq   #0, d0                  ; 00890E
        move.b  $10FDB4.l, d0           ; 008910 players
        andi.b  #3, d0                  ; 008916
        move.b  d0, $6216(a5)           ; 00891A
        lea     $278E(a5), a0           ; 00891E
        moveq   #0, d1                  ; 008922
        bsr.w   $008B60                 ; 008924 player flag step
