; side bit into the side flags
        org     $013C7C
        bsr.w   $013E96                 ; 013C7C
