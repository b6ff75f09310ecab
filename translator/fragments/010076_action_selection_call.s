; no move chosen: the action selection from the input bytes
        org     $010076
        bsr.w   $010696                 ; 010076
