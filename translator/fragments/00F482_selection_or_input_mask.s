; Z set: the action selection; Z clear: the command bits masked
        org     $00F482
        bne.w   $00F93A                 ; 00F482
        bsr.w   $010696                 ; 00F486 action selection
