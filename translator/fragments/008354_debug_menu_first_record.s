; Back to the first debug menu record.
        org     $008354
        andi.b  #$FE, $616A(a5)         ; 008354
        move.b  #0, $616B(a5)           ; 00835A
        bsr.w   $007C86                 ; 008360 record selection
