; sound handshake: mark it running for the system ROM, then interrupts on
        org     $00084E
        move.b  #1, $10FEDB.l           ; 00084E (its address words at $000852 read ORI.B #$DB,(A0))
        move.w  #$2000, sr              ; 000856
