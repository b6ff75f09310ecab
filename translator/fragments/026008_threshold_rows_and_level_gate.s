; rows of range thresholds ahead of $02604C (pairs of words $1C28 and
; $3034, $5054 or $3840); run from $026008 each pair is a byte read of
; A0+disp into D6. From $02604C: A6 := A0, then on to the level gate
        org     $026008
        .word   $1C28,$5054             ; 026008 move.b $5054(a0), d6
        .word   $1C28,$3034             ; 02600C move.b $3034(a0), d6
        .word   $1C28,$3034             ; 026010
        .word   $1C28,$3034             ; 026014
        .word   $1C28,$3034             ; 026018
        .word   $1C28,$3034             ; 02601C
        .word   $1C28,$3034             ; 026020
        .word   $1C28,$3034             ; 026024
        .word   $1C28,$3034             ; 026028
        .word   $1C28,$3034             ; 02602C
        .word   $1C28,$3034             ; 026030
        .word   $1C28,$3034             ; 026034
        .word   $1C28,$3034             ; 026038
        .word   $1C28,$3034             ; 02603C
        .word   $1C28,$3034             ; 026040
        .word   $1C28,$3840             ; 026044 move.b $3840(a0), d6
        .word   $1C28,$3034             ; 026048 move.b $3034(a0), d6
        movea.l a0, a6                  ; 02604C
        bra.s   $0260C0                 ; 02604E level gate
