; Z clear: the command call at $00F93A; Z set: the call of $010696
        org     $00FB22
        bne.w   $00F93A                 ; 00FB22
        bsr.w   $010696                 ; 00FB26
