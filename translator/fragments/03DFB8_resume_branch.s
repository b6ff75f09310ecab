; back to the kept-handler resume
        org     $03DFB8
        bra.w   $03DE56                 ; 03DFB8
