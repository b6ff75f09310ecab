; word 344 of both side records := $FFFF, then the side check
        org     $020188
        move.w  #$FFFF, $258(a5)        ; 020188 its displacement reads from $02018C as ANDI.W #$6006,(A0)+
        bra.s   $020196                 ; 02018E
        move.w  #$FFFF, $458(a5)        ; 020190
        bsr.w   $0202E0                 ; 020196 side check
