; call of the text-effect step
        org     $006830
        bsr.w   $0068EC                 ; 006830
