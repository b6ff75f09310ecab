; 9 frames of drift, palette index from A5+$5CF, then the timed drift
        org     $061818
        move.w  #9, 210(a4)             ; 061818
        move.b  $5CF(a5), 48(a4)        ; 06181E
        bra.w   $05EE30                 ; 061824
