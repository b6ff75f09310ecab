; spawn the setting's objects, then the wipe state at $052542
        org     $052538
        bsr.w   $052A18                 ; 052538
