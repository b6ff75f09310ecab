; Z from the test of bit 6 of the command byte +5 before: set, the buttons of +125 of A3 decide first
        org     $030102
        beq.w   $030122                 ; 030102
