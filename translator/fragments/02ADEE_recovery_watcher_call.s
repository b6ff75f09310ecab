; recovery watcher at $02ADEE: call of $02AE5A
        org     $02ADEE
        bsr.w   $02AE5A                 ; 02ADEE
